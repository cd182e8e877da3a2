#pragma once
// Text files as lines. Reading takes UTF-8 and falls back to Windows-1252 when the bytes are not
// valid UTF-8; lines may end in CR LF, LF or a lone CR; a UTF-8 byte order mark is dropped.
// Writing gives UTF-8 with CR LF after every line and replaces the old file only once the new
// one is complete. Paths may be written with "\". Both return a German error text, empty on
// success.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Plattform::Textdatei {

QString lesen(const QString& pfad, QStringList& zeilen);
QString schreiben(const QString& pfad, const QStringList& zeilen);

// The decoding and line splitting of lesen() on bytes already in memory.
QStringList zeilenAusBytes(const QByteArray& bytes);

} // namespace Plattform::Textdatei
