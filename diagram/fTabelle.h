#pragma once
// The table window: the name field across the top, the graph on the left half, the grid on
// the right half and the button bar across the bottom, over a background panel. There is one
// window for the whole program, shown without blocking; closing it asks whether the edit is
// kept. DatensatzBearbeitung opens it for a data set of the table store, as the model element
// does, and writes the result back into the store.
#include "diagram/cTabelle.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Plattform {
class MalerZeichenfläche;
}

namespace Applikation {

class sEingabe;
class sLeiste;
class sHintergrund;

class fTabelle : public QWidget, public cTabelle {
public:
    explicit fTabelle(QWidget* eltern = nullptr);
    ~fTabelle() override;

    sEingabe& Eingabe() { return *eingabe_; }
    sLeiste& SchalterLeiste() { return *leiste_; }
    QWidget& Diagramm();
    QWidget& Leinwand();
    const QImage& diagrammBild() const { return diagrammBild_; }
    const QImage& leinwandBild() const { return leinwandBild_; }

    // The action of a button of the bar, by its caption.
    void Schalter(const QString& begriff);
    void FarbschemaAktualisieren();

protected:
    void GrößeAnpassen() override;
    void Auffrischen() override;
    void AndereEingabeÜbernehmen() override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    class Box;
    void bilderAnpassen();

    sHintergrund* hintergrund_ = nullptr;
    sEingabe* eingabe_ = nullptr;
    sLeiste* leiste_ = nullptr;
    Box* diagrammBox_ = nullptr;
    Box* leinwandBox_ = nullptr;
    QImage diagrammBild_, leinwandBild_;
    std::unique_ptr<Plattform::MalerZeichenfläche> diagrammMaler_, leinwandMaler_;
    bool imAnpassen_ = false;
    // The window that had the keyboard when the table was shown; it gets it back on hiding.
    QPointer<QWidget> vorher_;
};

// A data set of the table store edited in the table window, as the model element does it.
class DatensatzBearbeitung : public TabellenSender {
public:
    explicit DatensatzBearbeitung(fTabelle& fenster) : f_(fenster) {}

    // Fills the window with the data set and shows it. `neu`: the data set was created just
    // before, and discarding the edit removes it again.
    void Öffnen(const QString& name, bool neu);
    // Hides the window and replaces the data set by the window's rows under the name in its
    // name field.
    void TabellenÄnderungenÜbernehmen() override;
    // Hides the window; a data set created for it goes again.
    void TabellenÄnderungenVerwerfen() override;

    const QString& Name() const { return name_; }
    // The data set's name after the edit was kept.
    Plattform::Ereignis<QString> Übernommen;
    Plattform::Ereignis<> Verworfen;

private:
    fTabelle& f_;
    QString name_;
    bool neu_ = false;
};

} // namespace Applikation
