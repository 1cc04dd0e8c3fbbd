#pragma once

#include "relationships/court_table.h"
#include "relationships/ui/relationship_window.h"

#include <functional>
#include <optional>

class TFLFonte;

// "(KEBO - SIGFIS)": the court's code (FONCODIGOTCE) of each funding source.
class TFFonte : public RelationshipWindow
{
    Q_OBJECT

public:
    // `courtFolder` is the parameter-table folder, ending with a separator.
    TFFonte(DatabaseSession &dm, const QString &courtFolder, QWidget *parent = nullptr);

    void FormShow();

protected:
    void DBGrid1F2() override;
    QString courtDescription(int row) const override;
    // A code typed by hand that the court's list lacks would pass for a
    // relation: the edits are kept, and nothing is saved until it is fixed.
    QString saveRefusal() const override;

private:
    void loadCourtTable();

    QString m_courtFolder;
    std::optional<CourtTable> m_cdsXML_FONTE;
};
