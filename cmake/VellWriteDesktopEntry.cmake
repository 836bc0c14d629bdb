# Run at install time (see VellInstall.cmake): writes the desktop entry for the prefix
# being installed to. Expects VELL_DESKTOP_TEMPLATE, VELL_DESKTOP_FILE, VELL_BINDIR and
# VELL_DATA_DESTINATION; CMAKE_INSTALL_PREFIX is the install's.
#
# In a prefix whose programs are on the standard search path the entry names the
# program alone, as desktop entries do; elsewhere (~/.local, /opt/...) its full path,
# quoted as desktop entries require (the path may hold spaces): inside the
# quotes ", `, $ and \ take a backslash, and the value's own escaping doubles every
# backslash once more.
set(executable "${CMAKE_INSTALL_PREFIX}/${VELL_BINDIR}/vell")
if(executable STREQUAL "/usr/bin/vell" OR executable STREQUAL "/usr/local/bin/vell")
  set(VELL_EXEC vell)
else()
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${executable}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(VELL_EXEC "\"${quoted}\"")
endif()
set(VELL_WORKING_DIR "${CMAKE_INSTALL_PREFIX}/${VELL_DATA_DESTINATION}")
configure_file("${VELL_DESKTOP_TEMPLATE}" "${VELL_DESKTOP_FILE}" @ONLY)
