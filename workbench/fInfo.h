#pragma once
// The about box: title and version, two pictures, a text field with the description, and two
// buttons, one that opens the help file with the desktop's viewer and one that hides the box.
// It is created on first use and only hidden afterwards; it is not modal.
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace Applikation {

class sTextfeld;

class fInfo : public QWidget {
public:
    fInfo();
    ~fInfo() override;

    // The one box of the program, created on first use.
    static fInfo& Instanz();
    // Refreshes the heading and shows the box, or brings it to the front with the keyboard when it
    // is open (the logo of the standard area calls this).
    static void Zeigen();

    // Title and version in the heading.
    void Größenanpassung();
    // Height and width of the frame, in twips.
    float Höhe() const;
    float Breite() const;

    // The help file: Hilfe.html in the program folder, or in the installed data folder.
    static QString HilfeDatei();
    void HilfeÖffnen();

    // Where the box reports that the help cannot be shown; the error window unless replaced.
    std::function<void(const QString&)> FehlerZeigen;

    QLabel& Paketname() { return *paketname_; }
    sTextfeld& Beschreibung() { return *beschreibung_; }
    QPushButton& Hilfe() { return *hilfe_; }
    QPushButton& OK() { return *ok_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* paketname_ = nullptr;
    sTextfeld* beschreibung_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace Applikation
