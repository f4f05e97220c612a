#pragma once
// The test installation of the application shell's tests: the shared one of tests/support.
#include "support/TestInstallation.h"
