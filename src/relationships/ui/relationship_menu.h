#pragma once

class DatabaseSession;
class Installation;
class TFrmPrincipalRJ;

// Enables the main window's entries of the relationship windows and of the
// consultation of the court's item tables.
void addRelationshipWindows(TFrmPrincipalRJ &window, const Installation &installation, DatabaseSession &dm);
