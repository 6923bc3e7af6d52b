// Hands the contract editors the print chain of their document (copies, contract, cover).
#pragma once

void RegisterContractPrint();
