#pragma once

#include <QString>

namespace zelvo {

// Makes a text safe to store, show or log: in every address it holds, the user info and the query
// go and the segments that carry an Xtream server's user name and password are masked (the two
// after /live/, /movie/, /series/, /timeshift/ and /hls/, and the first two of a plain stream path
// "/<user>/<password>/<id>"); and every credential of `openedAddress` (its user info, those
// segments, the values of its query items named username, user, password, pass, passwd, pwd or
// token) is masked wherever it stands whole, percent-encoded or not, but never inside a longer
// word or value (a user "u" leaves "audio" as it is).
QString redactAddresses(const QString& text, const QString& openedAddress = {});

}  // namespace zelvo
