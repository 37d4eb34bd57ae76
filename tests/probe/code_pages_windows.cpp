// Prints the console's code pages. chcp will not do: it shows only the one for input.

#include <windows.h>

#include <cstdio>

int main() {
  std::printf("code pages %u %u", GetConsoleCP(), GetConsoleOutputCP());
}
