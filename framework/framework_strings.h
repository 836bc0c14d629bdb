/*
 * Holds the framework's user-visible texts as UTF-8 narrow strings; callers turn them into QString
 * with QString::fromUtf8, and the ones with placeholders are filled through QString::arg.
 */
#pragma once

// The framework's own texts, in its own words.
namespace fw {

inline constexpr char kUntitled[] = "无标题";
inline constexpr char kOpenTitle[] = "打开";
inline constexpr char kSaveAsTitle[] = "另存为";
inline constexpr char kAllFilesFilter[] = "所有文件(*.*)";
inline constexpr char kCreateEmptyDocumentFailed[] = "建立空文档失败。";

// File errors: %1 is the path, %2 the reason.
inline constexpr char kOpenFailed[] = "无法打开文件“%1”。\n%2";
// Also used when removing the settings file fails during unregistration, with the settings file's
// path as %1 and the access-denied reason as %2.
inline constexpr char kSaveFailed[] = "无法保存文件“%1”。\n%2";
inline constexpr char kRemoveFailed[] = "无法删除文件“%1”。\n%2";
// The settings file, on standard error: %1 is its path, %2 the reason.
inline constexpr char kSettingsWriteFailed[] = "无法写入设置文件“%1”。%2";
// Placed after %2 with no separator. Each reason text ends with its own sentence mark, so a new
// reason added to this list needs one too.
inline constexpr char kSettingsFileIgnored[] =
    "设置文件“%1”无法使用：%2本次运行既不读取也不写入它，最近文件列表为空。";
inline constexpr char kReasonNotFound[] = "文件不存在。";
inline constexpr char kReasonIsDirectory[] = "这是一个文件夹，不是文件。";
inline constexpr char kReasonNotAFile[] = "这不是一个普通文件。";
inline constexpr char kReasonAccessDenied[] = "没有访问该文件的权限。";
inline constexpr char kReasonDirectoryMissing[] = "文件所在的文件夹不存在。";
inline constexpr char kReasonDiskFull[] = "磁盘空间不足。";
inline constexpr char kReasonFolderNotWritable[] = "没有在该文件夹中新建文件的权限。";
inline constexpr char kReasonReadOnlyFileSystem[] = "文件所在的磁盘是只读的。";
inline constexpr char kReasonQuotaExceeded[] = "已超出磁盘配额。";
inline constexpr char kReasonBadName[] = "文件名含有本系统无法表示的字符。";
inline constexpr char kReasonNameTooLong[] = "文件名太长。";
inline constexpr char kReasonNotAFolderOnPath[] = "路径中有一部分不是文件夹。";
inline constexpr char kReasonTooManyLinks[] = "符号链接层次太多。";
inline constexpr char kReasonTooManyOpenFiles[] = "打开的文件太多。";
inline constexpr char kReasonBusy[] = "文件正在被使用。";
inline constexpr char kReasonDeviceError[] = "读写设备时出错。";
// This is the only reason that has a placeholder of its own, the error code. It must be filled
// before the reason goes in as %2, because a single arg call with several arguments does not
// replace the placeholders inside inserted text.
inline constexpr char kReasonUnknown[] = "读写文件时出错（错误代码 %1）。";

}  // namespace fw
