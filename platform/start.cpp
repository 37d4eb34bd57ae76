/*
 * Sets up interrupt and failure handling before program::main runs, so that errors there end in a
 * report.
 */
#include <exception>
#include <new>

#include "int_from_float64.h"
#include "platform/fault.h"
#include "platform/os.h"

int main() {
  platform::os::PrepareProcess();
  // operator new tries again whenever this handler returns, so it must end the process.
  std::set_new_handler([] { platform::RaiseFatalError("out of memory"); });
  std::set_terminate([] { platform::RaiseFatalError("the C++ runtime cannot continue"); });
  program::main();
  return 0;
}
