#pragma once
// Following symbolic links as the system does. A relative link is read from
// the folder it really stands in: when that folder is reached through a link
// of its own, ".." in the link's text leads above where the folder really
// is, not above the name it was reached by. Joining the texts and tidying
// the ".." away, as path arithmetic does, ends somewhere else.
#include <QByteArray>
#include <QString>

namespace platform {

// The name path stands for, its folder resolved by the system (every link
// on the way followed, ".." taken where the system takes it), the last name
// itself left as it is, link or not. A read and a write of path reach what
// a read and a write of this name reach. The path unchanged when its folder
// cannot be resolved (missing, or not to be looked into).
QString realPlace(const QString& path);

// The text of the link at path, byte for byte; empty when path is no link
// or its text cannot be read.
QByteArray linkText(const QString& path);

// Where the link at path leads: its text as it stands when absolute, and
// when relative that text read from the folder the link really stands in,
// with the ".." at its start taken against that folder. The answer leads to
// what the link leads to, from wherever it is used. Empty when path is no
// link or its text or its folder cannot be read.
QString linkLeadsTo(const QString& path);

// Where path finally leads: every link on the way and at its end followed
// by the system. Past a name that does not exist (or cannot be looked into)
// no link can be followed, so the rest is taken as written, tidied. Empty
// when nothing of it resolves.
QString finalPlace(const QString& path);

// The folder part of path as written, nothing tidied away: "." for a bare
// name, "/" for a name at the root. The system finds it as it finds path.
QString folderOf(const QString& path);

} // namespace platform
