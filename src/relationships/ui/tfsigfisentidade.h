#pragma once

#include "relationships/ui/relationship_window.h"

// "Relacionamento das Entidades Contábeis (KEBO - SIGFIS)": the court's
// management-unit code (CODAUDESP) of each accounting entity.
class TFSIGFISEntidade : public RelationshipWindow
{
    Q_OBJECT

public:
    explicit TFSIGFISEntidade(DatabaseSession &dm, QWidget *parent = nullptr);

    void FormShow();
};
