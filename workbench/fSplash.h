#pragma once
// The splash window of the start: version line, heading, progress bar and status line.
#include <QWidget>

class QLabel;

namespace Applikation {

class fSplash : public QWidget {
public:
    fSplash();

    QLabel* Zusatz = nullptr;
    QLabel* Warnung = nullptr;
    QWidget* Balken = nullptr;
    QLabel* Anzeige = nullptr;

    // Fits the status line to its text: a text of several lines grows it upwards from its foot,
    // over the wait note (hidden while covered), no higher than the subtitle's foot.
    void AnzeigeEinpassen();
    // Bar width 5130 / 100 × Prozent twips (not limited); shows the bar.
    void Fortschritt(double Prozent);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

} // namespace Applikation
