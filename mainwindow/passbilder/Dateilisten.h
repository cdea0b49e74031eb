#pragma once
// The drive, folder and file lists of the picture manager. Linux has no drive letters:
// the drive list holds the mounted volumes by their root folders.
#include <QComboBox>
#include <QListWidget>
#include <functional>

// The mounted volumes; Drive is the root folder of the chosen one.
class Laufwerksliste : public QComboBox {
    Q_OBJECT
public:
    explicit Laufwerksliste(const QString& name, QWidget* parent = nullptr);
    QString Drive() const;
    // Chooses the volume that holds the path (the deepest mount point above it);
    // runs Change when the choice changes.
    void SetDrive(const QString& pfad);
    std::function<void()> Change;

private:
    int intern_ = 0;
};

// The folder list: the path from the root down to the shown folder, then its
// subfolders. A double click or Return on an entry shows that folder.
class Ordnerliste : public QListWidget {
    Q_OBJECT
public:
    explicit Ordnerliste(const QString& name, QWidget* parent = nullptr);
    QString Path() const { return pfad_; }
    // Shows the folder; runs Change when it differs from the shown one.
    void SetPath(const QString& pfad);
    // Reads the shown folder's subfolders again.
    void Refresh();
    std::function<void()> Change;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void oeffnen(QListWidgetItem* eintrag);
    QString pfad_;
};

// The file list: every file of the folder (not hidden), sorted by name; several may be
// selected. Click runs when the current file changes by the user.
class Dateiliste : public QListWidget {
    Q_OBJECT
public:
    explicit Dateiliste(const QString& name, QWidget* parent = nullptr);
    QString Path() const { return pfad_; }
    void SetPath(const QString& pfad);
    void Refresh();
    // The current file's name, empty when none.
    QString FileName() const;
    QStringList SelectedFiles() const;
    std::function<void()> Click;
    std::function<void(int& KeyCode, int Shift)> KeyUp;

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    QString pfad_;
    int intern_ = 0;
};
