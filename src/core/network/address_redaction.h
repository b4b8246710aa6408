#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

// Makes a text safe to store, show or log: in every address it holds, the user info and the query
// go and the segments that carry an Xtream server's user name and password are masked (the two
// after /live/, /movie/, /series/, /timeshift/ and /hls/, and the first two of a plain stream path
// "/<user>/<password>/<id>"); and every credential of `openedAddress` (its user info, those
// segments, the values of its query items named username, user, password, pass, passwd, pwd or
// token) is masked wherever it stands whole, percent-encoded or not, but never inside a longer
// word or value (a user "u" leaves "audio" as it is).
QString redactAddresses(const QString& text, const QString& openedAddress = {});

// The credentials an address carries, each as written and decoded: its user info, the path
// segments that redactAddresses takes for a user name and a password, and the values of its query
// items named username, user, password, pass, passwd, pwd or token.
QStringList addressCredentials(const QString& address);

// A stretch of a text, from `start` up to (not including) `end`.
struct TextSpan {
  qsizetype start = 0;
  qsizetype end = 0;

  // Whether the two share a character.
  bool overlaps(const TextSpan& other) const { return start < other.end && other.start < end; }
};

// Where each of `secrets`, as given or percent-encoded and in any case, stands whole in `text`
// (never inside a longer word or value): in order, none overlapping, a secret that holds another
// found whole.
QList<TextSpan> secretSpans(const QString& text, const QStringList& secrets);

// `text` with each stretch that secretSpans finds replaced by `mask`.
QString maskSecrets(const QString& text, const QStringList& secrets, const QString& mask);

}  // namespace zelvo
