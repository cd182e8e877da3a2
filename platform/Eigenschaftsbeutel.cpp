#include "platform/Eigenschaftsbeutel.h"

namespace Plattform {

namespace {
const QString Trenner = QStringLiteral(" = ");
}

QString Eigenschaftsbeutel::lesen(const QString& schlüssel, const QString& vorgabe) const
{
    for (const auto& e : einträge_)
        if (e.first == schlüssel)
            return e.second;
    return vorgabe;
}

void Eigenschaftsbeutel::schreiben(const QString& schlüssel, const QString& wert, const QString& vorgabe)
{
    for (qsizetype i = 0; i < einträge_.size(); ++i) {
        if (einträge_[i].first != schlüssel)
            continue;
        if (wert == vorgabe)
            einträge_.removeAt(i);
        else
            einträge_[i].second = wert;
        return;
    }
    if (wert != vorgabe)
        einträge_.append({schlüssel, wert});
}

bool Eigenschaftsbeutel::enthält(const QString& schlüssel) const
{
    for (const auto& e : einträge_)
        if (e.first == schlüssel)
            return true;
    return false;
}

QByteArray Eigenschaftsbeutel::text() const
{
    QByteArray t;
    for (const auto& e : einträge_)
        t += (e.first + Trenner + e.second).toUtf8() + '\n';
    return t;
}

Eigenschaftsbeutel Eigenschaftsbeutel::ausText(const QByteArray& utf8)
{
    Eigenschaftsbeutel b;
    for (QString zeile : QString::fromUtf8(utf8).split(QLatin1Char('\n'))) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        const qsizetype i = zeile.indexOf(Trenner);
        if (i < 0)
            continue;
        b.schreiben(zeile.left(i), zeile.mid(i + Trenner.size()), QString(QChar(0xFFFF)));
    }
    return b;
}

} // namespace Plattform
