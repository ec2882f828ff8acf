#include <cstdio>

int main() {
  std::puts("zarn");
  return 0;
}
