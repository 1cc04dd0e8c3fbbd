#pragma once

class QUrl;

// Opens a local document with the desktop's program for its type and never
// waits for it; returns whether the program started. The program inherits
// none of our open files, so it never holds the database.
bool openDocument(const QUrl &document);
