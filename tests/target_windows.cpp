/*
 * Finds executables under BUILD_DIR by their .exe suffix and runs them through Wine.
 */
#include "tests/target.h"

std::string PathOf(const std::string& executable) {
  return BUILD_DIR "/" + executable + ".exe";
}

std::vector<std::string> CommandFor(const std::string& executable) {
  return {"wine", PathOf(executable)};
}
