/*
 * Turns the flat input store of the load page into the named fields of a LoadResult, in the units
 * mechanismLoad computes with. Each mechanism type has its own table that ties result fields to
 * store entries and their units. fillLoadResultFromStore picks the table by type and copy applies
 * it; fields outside that table keep their earlier contents.
 */
#include "axis/loadstore.h"

#include <cstddef>

namespace {

using F = LoadResult::Field;

// The stored unit of an entry: already SI, millimetres, or kg/cm³.
enum Unit { Si, Mm, KgPerCm3 };

struct Source
{
    int field;
    // Index into the store and also the number in the project key "load<axis>/Box<i>", so
    // renumbering would misread saved projects.
    int entry;
    Unit unit;
};

const Source ballScrew[] = {{F::L_B, 3, Mm},   {F::P_B, 5, Mm},   {F::D, 2, Mm},
                            {F::Mu, 6, Si},    {F::Eta, 7, Si},   {F::Rho, 4, KgPerCm3},
                            {F::F_A, 8, Si},   {F::Theta, 9, Si}, {F::F_F, 10, Si},
                            {F::J_OM, 11, Si}, {F::J_OL, 12, Si}};
const Source beltPulley[] = {
    {F::M, 13, Si},   {F::D, 14, Mm},     {F::M_B, 15, Si}, {F::Mu, 16, Si},   {F::Eta, 17, Si},
    {F::F_A, 18, Si}, {F::Theta, 19, Si}, {F::F_F, 20, Si}, {F::J_OM, 21, Si}, {F::J_OL, 22, Si}};
const Source rotaryTable[] = {
    {F::M_T, 23, Si},  {F::D_T, 24, Mm}, {F::M_L, 25, Si}, {F::Mu, 26, Si},   {F::Eta, 27, Si},
    {F::D_SP, 28, Mm}, {F::R, 29, Mm},   {F::T_F, 30, Si}, {F::J_OM, 31, Si}, {F::J_OL, 32, Si}};
const Source rackPinion[] = {{F::D_P, 35, Mm}, {F::J_P, 36, Si},  {F::Mu, 37, Si},
                             {F::Eta, 38, Si}, {F::F_A, 39, Si},  {F::Theta, 40, Si},
                             {F::F_F, 41, Si}, {F::J_OM, 42, Si}, {F::J_OL, 43, Si}};
// Si only means copied unscaled: S_L stays in degrees here, as Theta does in the other tables, and
// mechanismLoad converts it to radians. In genericLinear the same field is a length in
// millimetres.
const Source genericRotary[] = {{F::T_CM, 44, Si}, {F::T_C, 45, Si}, {F::J_L, 46, Si},
                                {F::S_L, 47, Si},  {F::Eta, 48, Si}, {F::T_F, 49, Si},
                                {F::J_OM, 50, Si}, {F::J_OL, 51, Si}};
const Source genericLinear[] = {{F::T_CM, 52, Si}, {F::F_C, 53, Si},  {F::Mu, 54, Si},
                                {F::M_L, 55, Si},  {F::S_L, 56, Mm},  {F::Eta, 57, Si},
                                {F::F_F, 58, Si},  {F::J_OM, 59, Si}, {F::J_OL, 60, Si}};

template <std::size_t N>
void copy(const Source (&sources)[N], const double *values, LoadResult &result)
{
    for (const Source &s : sources) {
        const double v = values[s.entry];
        // A lead of 10 mm becomes 0.01 m; a density of 0.00785 kg/cm³ becomes 7850 kg/m³.
        result[s.field] = s.unit == Mm ? v / 1000 : s.unit == KgPerCm3 ? v * 1000000 : v;
    }
}

} // namespace

bool fillLoadResultFromStore(int type, const double *values, LoadResult &result)
{
    switch (type) {
    case 0:
        copy(ballScrew, values, result);
        // A table row carries one entry, so a mass summed from two is set here.
        result[F::M] = values[0] + values[1]; // load mass + table mass
        return true;
    case 1:
        copy(beltPulley, values, result);
        return true;
    case 2:
        copy(rotaryTable, values, result);
        return true;
    case 3:
        copy(rackPinion, values, result);
        result[F::M] = values[33] + values[34]; // load mass + rack mass
        return true;
    case 4:
        copy(genericRotary, values, result);
        return true;
    case 5:
        copy(genericLinear, values, result);
        return true;
    default:
        // An unknown type leaves result untouched.
        return false;
    }
}
