#pragma once

namespace zelvo {

// Whether the platform's accessibility settings ask for animations to be turned off: on
// Windows the client-area animation setting; false where the platform reports nothing.
bool platformReducesMotion();

}  // namespace zelvo
