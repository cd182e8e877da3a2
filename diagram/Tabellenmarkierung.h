#pragma once
// The heading and marking settings that the tables of both editions share: whether row 1 is a
// heading, whether a click marks a row or a column, and the marked row and column (0 for none).
// Z is the edition's whole number for rows and columns. The table answers each change by
// drawing what it shows of them.
namespace Applikation {

template <class Z>
class Tabellenmarkierung {
public:
    virtual ~Tabellenmarkierung() = default;

    bool Überschrift() const { return überschrift_; }
    void setÜberschrift(bool v) { setzen(überschrift_, v, Änderung::Überschrift); }
    bool ZeileMarkierbar() const { return zeileMarkierbar_; }
    void setZeileMarkierbar(bool v) { setzen(zeileMarkierbar_, v, Änderung::Markierbarkeit); }
    bool SpalteMarkierbar() const { return spalteMarkierbar_; }
    void setSpalteMarkierbar(bool v) { setzen(spalteMarkierbar_, v, Änderung::Markierbarkeit); }
    Z MarkierteZeile() const { return markierteZeile_; }
    void setMarkierteZeile(Z v) { setzen(markierteZeile_, v, Änderung::Markierung); }
    Z MarkierteSpalte() const { return markierteSpalte_; }
    void setMarkierteSpalte(Z v) { setzen(markierteSpalte_, v, Änderung::Markierung); }
    // No row and no column marked.
    void MarkierungAufheben()
    {
        markierteZeile_ = markierteSpalte_ = 0;
        MarkierungGeändert(Änderung::Aufgehoben);
    }

protected:
    enum class Änderung { Überschrift, Markierbarkeit, Markierung, Aufgehoben };
    virtual void MarkierungGeändert(Änderung was) = 0;

    bool überschrift_ = false;
    bool zeileMarkierbar_ = false, spalteMarkierbar_ = false;
    Z markierteZeile_ = 0, markierteSpalte_ = 0;

private:
    template <typename T>
    void setzen(T& feld, T v, Änderung was)
    {
        feld = v;
        MarkierungGeändert(was);
    }
};

} // namespace Applikation
