#include "runner/run_zelvo.h"

// Zelvo's program: hosts the engine, which loads the application library from data/ beside it.
int main(int argc, char* argv[]) {
  return zelvo::runner::runZelvo(argc, argv);
}
