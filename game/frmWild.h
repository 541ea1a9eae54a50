#pragma once
// The wild-letter picker: a modal window of 26 lettered tiles. Pressing one and releasing gives the
// wild square (Module1::WildIndex) that letter and closes the window; nothing else closes it.

#include "app/QuillDialog.h"
#include "app/SharedInstance.h"

#include <QImage>
#include <vector>

class QLabel;

class frmWild : public QuillDialog {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    static constexpr int kLetters = 26;

    frmWild();

    QImage myBack;   // the tile faces behind the letters, rebuilt at every opening

    void Layout();
    void CreateControls();
    void _CreateControls0();
    // Member of the label set: 0 the hidden template, 1 to 26 the letters A to Z once open.
    QLabel* StaticText1(qint64 index) const;
    qint64 StaticText1Count() const { return qint64(staticText1_.size()); }

    void StaticText1_MouseExit(QLabel* label);
    void StaticText1_MouseEnter(QLabel* label);
    void StaticText1_MouseUp(QLabel* label, qint64 X, qint64 Y);
    bool StaticText1_MouseDown(QLabel* label, qint64 X, qint64 Y);
    void Event_Open();

    // Top-left corner of letter member j (1..26): rows A-J and K-T, then U-Z centred under them.
    static QPoint letterPlace(int member);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Neither Escape nor the window manager closes the picker: only a chosen letter does.
    void reject() override {}

private:
    QLabel* newStaticText1();

    std::vector<QLabel*> staticText1_;
    QLabel* pressed_ = nullptr;
};
