#pragma once

#include "shell/database_creator.h"

#include <QString>

class QTextStream;

struct DemoOptions
{
    int ano = 2024;
    // Multiplies the movement of the demo month (March); kDemoTopScale puts
    // over a million rows that the remittance reads into that one month.
    int escala = 1;
    // Rebuilds an installation that is already complete.
    bool recriar = false;
    // The character set the databases declare; the text is the same in all.
    DeclaredCharacterSet conjuntoCaracteres = DeclaredCharacterSet::Win1252;
    // Where the rows written per table and the time taken are told; none
    // when null.
    QTextStream *log = nullptr;
};

inline constexpr int kDemoTopScale = 300;

// What is wrong with the options, empty when nothing is.
QString demoOptionsProblem(const DemoOptions &options);

// A complete accounting installation of one invented exercise year in the
// folder: Kebo.ini in local mode, the year's database filled with the
// municipality's data, the court's parameter tables and the annex templates.
// A complete installation is left untouched unless `recriar` is set. The
// database is built under a temporary name and renamed at the end, so an
// interrupted build never looks complete. Throws SigfisError.
void buildDemoInstallation(const QString &folder, const DemoOptions &options);

// Every file of a complete demo installation is present.
bool isDemoInstallationComplete(const QString &folder, int ano);
