/*
 * Default listener behaviour: the destructor, and a query hook that does nothing.
 */
#include "generation/query_listener.h"

QueryListener::~QueryListener() = default;
void QueryListener::queryExecuted(const ExecutedQuery &) {}
