/*
 * Gives the desktop program's identity, with a version set by the build.
 */
#include "desktop/app_info.h"

AppInfo DesktopAppInfo() {
  return {.identifier = "org.varrow.varrow", .productName = "Varrow", .version = VARROW_VERSION};
}
