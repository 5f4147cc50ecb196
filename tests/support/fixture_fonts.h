#pragma once
#include <string>

namespace vellix::testing_support {

// The folder of font files the tests pin, so that pixels do not depend on
// the machine's fonts (VELLIX_FIXTURES is set for every test program).
inline const std::string kFixtureFonts = std::string(VELLIX_FIXTURES) + "/fonts/";

}  // namespace vellix::testing_support
