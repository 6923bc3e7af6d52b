// The print settings of a sample office, for the tests that build documents without an office
// of their own: every office particular filled in, the logo and footer on, areas as numbers.
#pragma once
#include "print/printsettings.h"

PrintSettings samplePrintSettings();
