#include "platform/Textdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <optional>

#include "platform/Dateiersatz.h"
#include "platform/Texte.h"

namespace Plattform::Textdatei {

namespace {

// The lines kept by the innermost living Zwischenspeicher of this thread, by normal path.
thread_local QHash<QString, QStringList>* gemerkt = nullptr;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused codes keep their
// control-character meaning, as Latin-1 has it.
constexpr char16_t cp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString ausWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *ziel++ = (b >= 0x80 && b <= 0x9F) ? QChar(cp1252[b - 0x80]) : QChar(b);
    }
    return text;
}

// One stretch of text as UTF-8; nullopt when its bytes are not valid UTF-8.
std::optional<QString> alsUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// Splits at CR LF, LF and a lone CR; a last line without a line end counts as well, and a file
// ending in a line end has no empty line after it. Works alike on bytes and on characters.
template <typename Text, typename Zeile>
void zeilenTeilen(const Text& text, Zeile zeile)
{
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text.at(i);
        if (c != '\r' && c != '\n')
            continue;
        zeile(anfang, i - anfang);
        if (c == '\r' && i + 1 < n && text.at(i + 1) == '\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < n)
        zeile(anfang, n - anfang);
}

} // namespace

QStringList zeilenAusBytes(const QByteArray& bytes)
{
    QStringList zeilen;
    if (std::optional<QString> text = alsUtf8(bytes)) {
        zeilenTeilen(*text, [&](qsizetype von, qsizetype länge) { zeilen.append(text->mid(von, länge)); });
    } else {
        // Not valid UTF-8 as a whole: each line is decoded on its own, so that one stray byte
        // changes its own line and not every umlaut of the file.
        zeilenTeilen(bytes, [&](qsizetype von, qsizetype länge) {
            const QByteArray zeile = bytes.mid(von, länge);
            std::optional<QString> utf8 = alsUtf8(zeile);
            zeilen.append(utf8 ? *utf8 : ausWindows1252(zeile));
        });
    }
    if (!zeilen.isEmpty() && zeilen.first().startsWith(QChar(0xFEFF)))
        zeilen.first().remove(0, 1);
    return zeilen;
}

namespace {

QString dateiPrüfen(const QString& pfad)
{
    QFileInfo info(pfad);
    if (!info.exists())
        return QStringLiteral("Die Datei '%1' wurde nicht gefunden.").arg(pfad);
    // Folders, devices and pipes are no text files; reading a device could run without end.
    if (!info.isFile())
        return QStringLiteral("'%1' ist keine Datei.").arg(pfad);
    return {};
}

QString dateiLesen(const QString& pfadText, QByteArray& bytes)
{
    const QString pfad = pfadNormal(pfadText);
    if (QString fehler = dateiPrüfen(pfad); !fehler.isEmpty())
        return fehler;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Datei '%1' kann nicht geöffnet werden.").arg(pfad);
    bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return QStringLiteral("Die Datei '%1' kann nicht gelesen werden.").arg(pfad);
    return {};
}

} // namespace

Zwischenspeicher::Zwischenspeicher()
{
    if (!gemerkt) {
        eigene_ = std::make_unique<QHash<QString, QStringList>>();
        gemerkt = eigene_.get();
    }
}

Zwischenspeicher::~Zwischenspeicher()
{
    if (eigene_ && gemerkt == eigene_.get())
        gemerkt = nullptr;
}

QString lesen(const QString& pfad, QStringList& zeilen)
{
    zeilen.clear();
    if (gemerkt) {
        // The file is still checked on every read; only its lines are taken from memory.
        const QString normal = pfadNormal(pfad);
        if (QString fehler = dateiPrüfen(normal); !fehler.isEmpty())
            return fehler;
        if (const auto it = gemerkt->constFind(normal); it != gemerkt->cend()) {
            zeilen = *it;
            return {};
        }
        QByteArray bytes;
        const QString fehler = dateiLesen(normal, bytes);
        if (fehler.isEmpty()) {
            zeilen = zeilenAusBytes(bytes);
            gemerkt->insert(normal, zeilen);
        }
        return fehler;
    }
    QByteArray bytes;
    const QString fehler = dateiLesen(pfad, bytes);
    if (fehler.isEmpty())
        zeilen = zeilenAusBytes(bytes);
    return fehler;
}

QString lesenRoh(const QString& pfad, std::vector<Rohzeile>& zeilen)
{
    zeilen.clear();
    QByteArray bytes;
    const QString fehler = dateiLesen(pfad, bytes);
    if (!fehler.isEmpty())
        return fehler;
    // The bytes are split by the same rule as the text, so line k of both is the same line; a
    // line's bytes reach up to the start of the next.
    const QStringList texte = zeilenAusBytes(bytes);
    std::vector<qsizetype> anfänge;
    zeilenTeilen(bytes, [&](qsizetype von, qsizetype) { anfänge.push_back(von); });
    zeilen.reserve(anfänge.size());
    for (std::size_t k = 0; k < anfänge.size(); ++k) {
        const qsizetype ende = k + 1 < anfänge.size() ? anfänge[k + 1] : bytes.size();
        zeilen.push_back(Rohzeile{bytes.mid(anfänge[k], ende - anfänge[k]),
                                  k < static_cast<std::size_t>(texte.size()) ? texte[static_cast<qsizetype>(k)] : QString()});
    }
    return {};
}

QByteArray zeilenBytes(const QString& zeile)
{
    return zeile.toUtf8() + "\r\n";
}

QByteArray zeilenBytes(const QStringList& zeilen)
{
    QByteArray bytes;
    for (const QString& zeile : zeilen)
        bytes += zeilenBytes(zeile);
    return bytes;
}

QString schreiben(const QString& pfad, const QStringList& zeilen)
{
    return schreibenBytes(pfad, zeilenBytes(zeilen));
}

QString schreibenBytes(const QString& pfad, const QByteArray& bytes)
{
    return schreibenMitSicherung(pfad, bytes, QString());
}

QString schreibenMitSicherung(const QString& pfad, const QByteArray& bytes, const QString& sicherung)
{
    // A write makes every kept line suspect (the same file may be spelt another way).
    if (gemerkt)
        gemerkt->clear();
    return Dateiersatz::ersetzen(pfadNormal(pfad), bytes, sicherung.isEmpty() ? QString() : pfadNormal(sicherung));
}

QString schreibenNeu(const QString& pfad, const QByteArray& bytes, bool* vorhanden)
{
    if (vorhanden)
        *vorhanden = false;
    if (gemerkt)
        gemerkt->clear();
    return Dateiersatz::neuAnlegen(pfadNormal(pfad), bytes, vorhanden);
}

QString kopieren(const QString& von, const QString& nach)
{
    QFile quelle(pfadNormal(von));
    if (!quelle.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Datei '%1' kann nicht geöffnet werden.").arg(quelle.fileName());
    const QByteArray bytes = quelle.readAll();
    if (quelle.error() != QFileDevice::NoError)
        return QStringLiteral("Die Datei '%1' kann nicht gelesen werden.").arg(quelle.fileName());
    return schreibenBytes(nach, bytes);
}

} // namespace Plattform::Textdatei
