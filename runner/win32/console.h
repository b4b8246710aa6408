#pragma once

namespace zelvo::runner::win32 {

// Zelvo is a window program, so Windows gives it no console. Started from one, it attaches to it
// and writes there; under a debugger without one it opens a console of its own; otherwise it runs
// without. A standard stream the parent already connected (to a file or a pipe) keeps that target.
void attachConsole();

// Opens a console of the process's own and points the standard streams at it.
void attachDebugConsole();

}  // namespace zelvo::runner::win32
