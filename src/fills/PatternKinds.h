// Enters the generated pattern kinds into the table of kinds by tag.
#pragma once

void RegisterPatternKinds();
