#pragma once

namespace zelvo::runner {

// The whole program, shared by every platform's entry point: guards the single instance, hosts the
// engine with the application library from data/ beside the program, and serves the window
// channel. `argv` holds UTF-8 text (each platform's entry converts its own command line). Returns
// the process exit code.
int runZelvo(int argc, char** argv);

}  // namespace zelvo::runner
