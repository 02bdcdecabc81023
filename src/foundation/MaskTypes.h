// The classes of characters a masked edit accepts.
#pragma once

enum TMyExtMaskType
{
    mtAlleZeichen,
    mtAlphaNum,
    mtBuchstaben,
    mtGrossBst,
    mtKleinBst,
    mtAlphabet,
    mtAlphabetGross,
    mtAlphabetKlein,
    mtZiffern,
    mtHexaDezimal,
    mtMaske
};
