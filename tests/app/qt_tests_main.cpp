// The entry of app_tests: runs the Qt Test class its first argument names.

#include "support/qt/qt_test_main.h"

int main(int argc, char** argv) { return gridvane::testing::RunQtTests(argc, argv); }
