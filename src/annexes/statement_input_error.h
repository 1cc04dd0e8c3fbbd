#pragma once

#include "common/sigfis_error.h"

// A choice of a statement that cannot be printed: the window shows the
// message under "Atenção" and focuses the control; the command line refuses
// the call with the same message, and its own bad arguments the same way.
class StatementInputError : public SigfisError
{
public:
    explicit StatementInputError(const QString &message, const QString &control = {})
        : SigfisError(message), m_control(control)
    {
    }

    // The window's control to focus (`EvDateINI`, `edEmpresa`...).
    QString control() const { return m_control; }

private:
    QString m_control;
};
