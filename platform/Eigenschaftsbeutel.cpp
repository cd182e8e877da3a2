/*
 * Keeps a bag of "key = value" lines in file order. Each entry holds either a key with its text
 * value, or a raw line kept verbatim (a comment, a line without a key, a repeated key). position_
 * maps each key, upper-cased when keys compare without case, to its entry's index. ausZeilen fills
 * both from lines, and zeilen writes them back in the same order. laden and speichern pass the
 * lines through Textdatei. Values are stored as text: lesen converts them to the default's type,
 * and schreiben drops a value equal to its default.
 */
#include "platform/Eigenschaftsbeutel.h"

#include "platform/Textdatei.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <cmath>
#include <optional>

namespace Plattform {

namespace {

// Quotes only where the plain form would not read back the same. ausZeilen trims blanks at both
// ends and takes an outer pair of quotes as quoting, and a line break would split the line. An
// empty value writes as nothing after "=" and reads back empty.
bool braucheAnführung(const QString& w)
{
    if (w.isEmpty())
        return false;
    return w.front() == u' ' || w.back() == u' ' || w.front() == u'"' || w.contains(u'\n')
           || w.contains(u'\r');
}

// Escapes backslash, quote and line breaks so that abführen restores them. For example, a"b is
// written as "a\"b".
QString anführen(const QString& w)
{
    QString t = QStringLiteral("\"");
    for (const QChar c : w) {
        switch (c.unicode()) {
        case u'\\': t += QStringLiteral("\\\\"); break;
        case u'"': t += QStringLiteral("\\\""); break;
        case u'\n': t += QStringLiteral("\\n"); break;
        case u'\r': t += QStringLiteral("\\r"); break;
        default: t += c;
        }
    }
    return t + u'"';
}

// Treats a backslash as an escape only when another character follows before the closing quote. So
// a backslash just before the closing quote stays as it is. An unknown escape such as \t keeps
// both characters.
QString abführen(const QString& w)
{
    // w starts and ends with a quote.
    QString t;
    for (qsizetype i = 1; i + 1 < w.size(); ++i) {
        const QChar c = w[i];
        if (c == u'\\' && i + 2 < w.size()) {
            const QChar n = w[i + 1];
            if (n == u'n') { t += u'\n'; ++i; continue; }
            if (n == u'r') { t += u'\r'; ++i; continue; }
            if (n == u'\\' || n == u'"') { t += n; ++i; continue; }
        }
        t += c;
    }
    return t;
}

// Doubles go through CStr, matching the CDbl that alsZahl tries first. Booleans are written as
// Wahr or Falsch.
QString alsText(const QVariant& wert)
{
    switch (wert.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return CStr(wert.toDouble());
    case QMetaType::Bool: return wert.toBool() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    default: return wert.toString();
    }
}

// Rejects infinities and NaN in both forms, so a bag can never hand them to a reader.
std::optional<double> alsZahl(const QString& text)
{
    bool ok = false;
    const double d = CDbl(text, &ok);
    if (ok && std::isfinite(d))
        return d;
    // Bags written elsewhere may use a decimal point.
    const QString t = text.trimmed();
    const double p = QLocale::c().toDouble(t, &ok);
    if (ok && std::isfinite(p))
        return p;
    return std::nullopt;
}

// The text in the type of the default; no value for a text that does not convert.
std::optional<QVariant> alsTyp(const QString& t, const QVariant& standard)
{
    switch (standard.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const auto d = alsZahl(t);
        return d ? std::optional<QVariant>(QVariant(*d)) : std::nullopt;
    }
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong: {
        const auto d = alsZahl(t);
        // Values outside the 32-bit range give no value rather than reaching CInt. The result is
        // then converted to the default's own integer type.
        if (!d || *d < -2147483648.0 || *d > 2147483647.0)
            return std::nullopt;
        QVariant v(CInt(*d));
        v.convert(standard.metaType());
        return v;
    }
    case QMetaType::Bool: {
        // A word that Wahrheitswort knows decides first. Otherwise any number counts, and non-zero
        // is true: "2" reads true and "0" reads false.
        if (const auto w = Wahrheitswort(t))
            return QVariant(*w);
        const auto d = alsZahl(t);
        return d ? std::optional<QVariant>(QVariant(*d != 0.0)) : std::nullopt;
    }
    // Any other default type gets the text itself, unconverted.
    default:
        return QVariant(t);
    }
}

} // namespace

// With case-blind keys, "Breite" and "BREITE" file under one entry.
QString Eigenschaftsbeutel::index(const QString& schlüssel) const
{
    return vergleich_ == Schlüssel::OhneGroß ? UCase(schlüssel) : schlüssel;
}

int Eigenschaftsbeutel::finde(const QString& schlüssel) const
{
    return position_.value(index(schlüssel), -1);
}

bool Eigenschaftsbeutel::enthält(const QString& schlüssel) const
{
    return finde(schlüssel) >= 0;
}

QString Eigenschaftsbeutel::text(const QString& schlüssel) const
{
    const int i = finde(schlüssel);
    return i < 0 ? QString() : einträge_[static_cast<std::size_t>(i)].wert;
}

QVariant Eigenschaftsbeutel::lesen(const QString& schlüssel, const QVariant& standard) const
{
    const int i = finde(schlüssel);
    if (i < 0)
        return standard;
    // A stored text that does not convert reads as the default but stays in the bag unchanged.
    return alsTyp(einträge_[static_cast<std::size_t>(i)].wert, standard).value_or(standard);
}

void Eigenschaftsbeutel::schreiben(const QString& schlüssel, const QVariant& wert, const QVariant& standard)
{
    const QString t = alsText(wert);
    const int i = finde(schlüssel);
    // A value equal to its default is not stored: a reader gets the default anyway, and a later
    // change of the default then reaches bags saved before it.
    if (standard.isValid() && t == alsText(standard)) {
        // A stored text that does not convert (a word, a number too large for a double) reads
        // as the default as well: it stays as the user wrote it instead of going unseen.
        if (i >= 0 && !alsTyp(einträge_[static_cast<std::size_t>(i)].wert, standard))
            return;
        if (i >= 0) {
            // Erasing shifts every later entry down by one, so the whole map is rebuilt. Walking
            // backwards lets the first of any equal keys keep its index, as in ausZeilen.
            einträge_.erase(einträge_.begin() + i);
            position_.clear();
            for (int k = static_cast<int>(einträge_.size()) - 1; k >= 0; --k)
                if (!einträge_[static_cast<std::size_t>(k)].schlüssel.isEmpty())
                    position_.insert(index(einträge_[static_cast<std::size_t>(k)].schlüssel), k);
        }
        return;
    }
    // An existing key keeps its place and its spelling; only its text changes.
    if (i >= 0) {
        einträge_[static_cast<std::size_t>(i)].wert = t;
        return;
    }
    position_.insert(index(schlüssel), static_cast<int>(einträge_.size()));
    einträge_.push_back(Eintrag{schlüssel, t, QString()});
}

// Raw lines come out exactly as read. Key lines are rebuilt, so spacing around "=" becomes one
// blank on each side.
QStringList Eigenschaftsbeutel::zeilen() const
{
    QStringList z;
    z.reserve(static_cast<qsizetype>(einträge_.size()));
    for (const Eintrag& e : einträge_) {
        if (e.schlüssel.isEmpty())
            z.append(e.roh);
        else
            z.append(e.schlüssel + QStringLiteral(" = ") + (braucheAnführung(e.wert) ? anführen(e.wert) : e.wert));
    }
    return z;
}

void Eigenschaftsbeutel::ausZeilen(const QStringList& zeilen)
{
    einträge_.clear();
    position_.clear();
    for (const QString& z : zeilen) {
        // Splits at the first "=", so a value may contain "=" itself: "a = b=c" gives key a and
        // value b=c.
        const qsizetype gleich = z.indexOf(u'=');
        const QString schlüssel = gleich < 0 ? QString() : z.left(gleich).trimmed();
        // A key that begins with ' or # marks a comment line, which is kept verbatim in roh.
        if (schlüssel.isEmpty() || schlüssel.startsWith(u'\'') || schlüssel.startsWith(u'#')) {
            einträge_.push_back(Eintrag{QString(), QString(), z});
            continue;
        }
        QString wert = z.mid(gleich + 1).trimmed();
        // Only a value quoted at both ends is unescaped; a lone quote stays as text.
        if (wert.size() >= 2 && wert.front() == u'"' && wert.back() == u'"')
            wert = abführen(wert);
        // The first line of a key counts; a later one is kept as it stands.
        const QString k = index(schlüssel);
        if (position_.contains(k)) {
            einträge_.push_back(Eintrag{QString(), QString(), z});
            continue;
        }
        position_.insert(k, static_cast<int>(einträge_.size()));
        einträge_.push_back(Eintrag{schlüssel, wert, QString()});
    }
}

QString Eigenschaftsbeutel::laden(const QString& pfad)
{
    QStringList z;
    // On a read error the bag keeps its old contents and the reason is returned.
    const QString fehler = Textdatei::lesen(pfad, z);
    if (!fehler.isEmpty())
        return fehler;
    ausZeilen(z);
    return QString();
}

// Returns empty on success. A failure reason from Textdatei is returned after a German sentence
// naming the file.
QString Eigenschaftsbeutel::speichern(const QString& pfad) const
{
    const QString grund = Textdatei::schreiben(pfad, zeilen());
    if (grund.isEmpty())
        return grund;
    return QStringLiteral("Die Datei '%1' konnte nicht gespeichert werden. ").arg(pfad) + grund;
}

} // namespace Plattform
