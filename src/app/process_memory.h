#pragma once

// The memory of this process, in kilobytes, for the benchmarks.

// The most it has held so far (its peak resident set).
long peakResidentKilobytes();
// What it holds now (its resident pages).
long residentKilobytes();
