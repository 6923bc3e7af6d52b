// The program's settings kept in the registry store: seeded on first start, read into the
// shared state.
#pragma once

// On a first start (a key without values) writes P2M yes, Numeric yes, CoverPrint 0 and
// LogoBold "clSilver"; seeds BackUpDir and OrgDir when missing (base folder + "Backup/" and
// + "DATA/"); then reads P2M, Numeric, LogoBold, BackUpDir, OrgDir and CoverPrint into the
// shared state.
void LoadConfig();
