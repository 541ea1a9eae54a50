#pragma once
// The added-words editor: the player's own words, which join the dictionary of Game A and Game B.
// It loads the stored words when it opens; when it closes it stores them and rebuilds the
// dictionary string from the dictionary text and its rows.

#include "app/SharedInstance.h"
#include "wordlists/WordListWindow.h"

class frmAddWord : public WordListWindow {
    Q_OBJECT
public:
    static constexpr bool kVisibleWhenCreated = false;
    frmAddWord();

    void Layout();
    void CreateControls();
    void _CreateControls0();

    void Event_Open();
    void Event_Close() override;

protected:
    wordlists::AddWordRules addWordRules() const override;
};
