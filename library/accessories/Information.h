#pragma once
// The information panel of the learning components: a white frame with a title picture, a
// caption line, credits, two logos and the pictures "Hilfe" and "OK". The panel keeps the size
// of its frame whatever its host asks; "OK" closes it by telling the host (Klick), "Hilfe" opens
// the library's help file. A logo asks the host to open the address that belongs to it; as the
// program assumes no network, none does, and the logos are pictures only.
#include "elements/Element.h"
#include "platform/Ereignis.h"

#include <QUrl>
#include <QWidget>
#include <functional>

namespace Quindel {

class Information : public QWidget, public Applikation::Element {
public:
    explicit Information(QWidget* eltern = nullptr);

    // True while the panel is open.
    bool Geöffnet = false;
    void Öffnen() { Geöffnet = true; }
    // Gives the panel the width and height of its frame.
    void Größenanpassung(QString& Komponente);
    // Height and width of the frame in twips.
    QVariant Höhe() const;
    QVariant Breite() const;

    Plattform::Ereignis<> Klick;

    // The help file; by default the components' guide "Quindel.html" in the library's folder.
    QString Hilfedatei;
    static QString standardHilfedatei();
    // The host's hyperlink service; without one, or without an address, a logo click does nothing.
    std::function<void(const QUrl&)> LinkÖffnen;

    // What a click on each picture does.
    void OKKlick();
    void HilfeKlick();
    void LogoKlick(int logo); // 0 the left logo, 1 the right one
    // The address of a logo; an empty one for both.
    static QUrl logoAdresse(int logo);

    QWidget* steuerelement() override { return this; }

    // Places in twips.
    static constexpr double RahmenBreite = 6915, RahmenHöhe = 5505;

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Applikation::Methode> eigeneMethoden() const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace Quindel
