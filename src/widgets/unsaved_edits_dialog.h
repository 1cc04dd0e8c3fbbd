#pragma once

#include <QDialog>

// A window whose edits stay on screen until saved. However it is closed
// (its own button, the title bar, Escape, or the main window closing it),
// unsaved edits make it ask "Salvar as alterações?": Sim saves and closes
// only when the save succeeded, Não discards them and closes, Cancelar
// keeps the window open with them.
class UnsavedEditsDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Every way of closing a dialog without accepting it ends here.
    void reject() override;

protected:
    // An edit still open in its editor counts.
    virtual bool hasUnsavedEdits() = 0;
    // True when the edits were saved.
    virtual bool saveEdits() = 0;
    virtual void discardEdits() = 0;
};
