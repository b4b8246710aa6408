#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace zelvo {

using QueryParameters = QList<std::pair<QString, QString>>;

// A query in HTML form encoding: names and values as UTF-8, A-Z a-z 0-9 "-._~" kept, a space as
// "+", every other byte as "%XX" (upper-case hex); pairs joined by "&"; a pair whose value is empty
// is written as its name alone.
QString formEncodedQuery(const QueryParameters& parameters);

// One address component: UTF-8, A-Z a-z 0-9 "-_.!~*'()" kept, every other byte as "%XX".
QString encodeUriComponent(const QString& text);

}  // namespace zelvo
