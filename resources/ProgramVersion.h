/* The program's version and product, in the one place that the version resource and the code comparing with it read:
   an upgrade takes the place of the program only when its version resource names the same product. */
#pragma once

#define TALLYVANE_VERSION_MAJOR 1
#define TALLYVANE_VERSION_MINOR 1
#define TALLYVANE_VERSION_RELEASE 7
#define TALLYVANE_VERSION_BUILD 0
#define TALLYVANE_VERSION_TEXT "1.1.7.0"
#define TALLYVANE_ORIGINAL_FILENAME "Tallyvane.exe"
#define TALLYVANE_PRODUCT_NAME "Tallyvane（金税盘版）"
