/*
 * Declares access to the shared description of the standard normal test.
 */
#pragma once

#include "core/math/Criterion.h"

const Criterion& NormalCriterion();
