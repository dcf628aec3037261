// A configuration's fields as the report prints them, described as the file holds them (the
// paths as stored): what `qb7 report` and the register's "Drukuj raport" print.
#pragma once

#include <vector>

#include "model/Configuration.h"
#include "report/ConfigReport.h"

std::vector<ReportField> reportFields(const model::Configuration& config);
