#pragma once
// "Schüler aus Klassen anderer Jahrgänge übernehmen": reads the students of a grade
// database file (by default the open one, as saved), lists a class of a chosen year
// with a "ja"/"nein" mark each, and copies the marked students into the class of the
// student-list tab with new IDs, the current year, participation in every subject of
// that class and their passport photos.
#include <QDialog>

class ComboBox;
class Grid;
class QLabel;
class QPushButton;
class QWidget;
class TextBox;

class dlgAlteKlassen : public QDialog {
    Q_OBJECT
public:
    explicit dlgAlteKlassen(QWidget* parent = nullptr);

    QWidget* pic1 = nullptr;
    QLabel* zzzL1 = nullptr;
    TextBox* txtDateiname = nullptr;
    QPushButton* btSuchen = nullptr;
    QLabel* zzzL2 = nullptr;
    ComboBox* cbJahrgang = nullptr;
    QLabel* zzzL3 = nullptr;
    ComboBox* cbKlasse = nullptr;
    QWidget* pic2 = nullptr;
    QLabel* zzzL4 = nullptr;
    Grid* tblSchueler = nullptr;
    QPushButton* btAlle = nullptr;
    QPushButton* btKeinen = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btAbbruch = nullptr;

    // The steps of showing it: the file of the open database, read anew.
    void Form_Activate();
    void DateiLaden(const QString& pfad);
    void SchuelerlisteLeeren();
    void SteuerelementeFreigeben(bool an);

    void btSuchen_Click();
    void cbJahrgang_Click();
    void cbKlasse_Click();
    void tblSchueler_DblClick();
    void btAlle_Click();
    void btKeinen_Click();
    void btOK_Click();
    void btAbbruch_Click();

private:
    void listeFreigeben(bool an);
};
