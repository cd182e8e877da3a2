#include "elements/SchalterGruppe.h"

#include "platform/Twips.h"

namespace Applikation {

QStringList SchalterGruppe::listeTeilen(const QString& liste)
{
    QStringList einträge = (liste + u';').split(u';');
    einträge.removeLast(); // what follows the last ";" is no entry
    if (einträge.size() > AnzahlPlätze)
        einträge = einträge.mid(0, AnzahlPlätze);
    return einträge;
}

SchalterGruppe::SchalterGruppe(Edition edition, QWidget* eltern, double schalterBreite, double schalterHöhe,
                               Elementdienste::FarbQuelle farbQuelle)
    : QWidget(eltern), edition_(edition), farbQuelle_(farbQuelle)
{
    for (int k = 1; k <= AnzahlPlätze; ++k) {
        auto s = sSchalter::erzeugen(edition, this, farbQuelle);
        s->resize(Plattform::pixelAusTwips(schalterBreite), Plattform::pixelAusTwips(schalterHöhe));
        s->Klick.verbinden([this, k] { geklickt(k); });
        schalter_[static_cast<std::size_t>(k - 1)] = std::move(s);
    }
}

void SchalterGruppe::setSchalterListe(const QString& liste)
{
    liste_ = liste;
    Anordnen();
    EigenschaftGeändert(QStringLiteral("SchalterListe"));
}

void SchalterGruppe::setSchriftart(const QString& v)
{
    schriftart_ = v;
    Anordnen();
    EigenschaftGeändert(QStringLiteral("Schriftart"));
}

void SchalterGruppe::setSchriftgröße(int v)
{
    schriftgröße_ = v;
    Anordnen();
    EigenschaftGeändert(QStringLiteral("Schriftgröße"));
}

void SchalterGruppe::schriftGeben(sSchalter& s, const QString& art, int größe)
{
    s.setSchriftart(art);
    s.setSchriftgröße(größe);
}

void SchalterGruppe::FarbschemaAktualisieren()
{
    for (auto& s : schalter_)
        s->FarbschemaAktualisieren();
}

void SchalterGruppe::SchriftenAktualisieren()
{
    for (auto& s : schalter_)
        s->SchriftenAktualisieren();
    Anordnen();
}

void SchalterGruppe::geklickt(int k)
{
    QString beschriftung = Schalter(k).Beschriftung();
    Klick(beschriftung);
}

void SchalterGruppe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Anordnen();
}

void SchalterGruppe::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Anordnen();
}

} // namespace Applikation
