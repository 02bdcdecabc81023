// The parts of the nutrition records in their field lists: fills, frames, shadows and column
// groups that read, write and copy themselves, and fonts.
#pragma once

#include "foundation/RecordFields.h"

#include <memory>

namespace nwkfeldteile {

// A part held by pointer; it reads and writes itself and is copied by its own Copy or Assign.
struct TTeil
{
    template <class P> void Read(TReader& Reader, std::unique_ptr<P>& Field) const
    {
        if constexpr (requires { Field->Read(Reader); })
            Field->Read(Reader);
        else
            Field->Read(&Reader);
    }
    template <class P> void Write(TWriter& Writer, const std::unique_ptr<P>& Field) const
    {
        if constexpr (requires { Field->Write(Writer); })
            Field->Write(Writer);
        else
            Field->Write(&Writer);
    }
    template <class P> void Copy(std::unique_ptr<P>& Target, const std::unique_ptr<P>& Source) const
    {
        if constexpr (requires { Target->Copy(*Source); })
            Target->Copy(*Source);
        else if constexpr (requires { Target->Copy(Source.get()); })
            Target->Copy(Source.get());
        else if constexpr (requires { Target->Assign(*Source); })
            Target->Assign(*Source);
        else
            Target->Assign(Source.get());
    }
};

// A font; after reading, its family is looked up.
struct TSchrift : TTeil
{
    template <class P> void Read(TReader& Reader, std::unique_ptr<P>& Field) const
    {
        Field->Read(&Reader);
        Field->UpdateFamily();
    }
};

// A fixed row of parts, each read, written and copied as a part.
struct TTeile
{
    template <class A> void Read(TReader& Reader, A& Field) const
    {
        for (auto& Teil : Field)
            TTeil().Read(Reader, Teil);
    }
    template <class A> void Write(TWriter& Writer, const A& Field) const
    {
        for (const auto& Teil : Field)
            TTeil().Write(Writer, Teil);
    }
    template <class A> void Copy(A& Target, const A& Source) const
    {
        for (size_t i = 0; i < Target.size(); ++i)
            TTeil().Copy(Target[i], Source[i]);
    }
};

} // namespace nwkfeldteile

inline constexpr nwkfeldteile::TTeil NWKTeil{};
inline constexpr nwkfeldteile::TSchrift NWKSchrift{};
inline constexpr nwkfeldteile::TTeile NWKTeile{};
