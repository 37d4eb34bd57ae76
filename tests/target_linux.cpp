/*
 * Finds executables under BUILD_DIR and runs them directly, without a launcher.
 */
#include "tests/target.h"

std::string PathOf(const std::string& executable) {
  return BUILD_DIR "/" + executable;
}

std::vector<std::string> CommandFor(const std::string& executable) {
  return {PathOf(executable)};
}
