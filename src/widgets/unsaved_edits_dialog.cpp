/*
 * Asks the save question before any rejection reaches QDialog::reject.
 */
#include "widgets/unsaved_edits_dialog.h"

#include "widgets/message_box.h"

void UnsavedEditsDialog::reject()
{
    if (hasUnsavedEdits()) {
        switch (MessageBox::questionWithCancel(this, QStringLiteral("Atenção"), QStringLiteral("Salvar as alterações?"))) {
        case QMessageBox::Yes:
            if (!saveEdits())
                return;
            break;
        case QMessageBox::No:
            discardEdits();
            break;
        // Cancel, or closing the box another way, keeps the dialog open.
        default:
            return;
        }
    }
    QDialog::reject();
}
