# The hardening a distribution builds with: stack protector, fortified string and
# memory functions, stack-clash and control-flow protection, a position-independent
# executable, and full RELRO with immediate binding. The release preset turns it on so
# the everyday build and its tests run with the same protections as the package (whose
# flags come from dpkg-buildflags instead, so the package leaves this off).
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# _FORTIFY_SOURCE only works with optimisation; redefine it in case the compiler
# already sets a different level.
add_compile_options(
  -fstack-protector-strong
  -fstack-clash-protection
  -fcf-protection
  $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
  $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>
  -Wformat -Werror=format-security)
add_link_options(-Wl,-z,relro -Wl,-z,now)
