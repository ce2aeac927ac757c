/*
 * Counts the runners pushing an obstacle, shows the count against the total and sets off the burst
 * when the two are equal. Once full, removals are ignored, so the count cannot fall and reach the
 * total a second time.
 */
#include "modes/rope_and_run/tsunami/item_base.h"

#include <fmt/core.h>

#include "core/characters/heroes.h"
#include "framework/pool/content_mgr.h"

namespace nine {
namespace {

constexpr float kBlastSeconds = 2;

// Any of the first nine figures but the third.
int DrawSleeper() {
  const int id = Random().Range(1, 10);
  // A 3 is drawn again from 4 to 9, so those six come up slightly more often than 1 and 2.
  return id == 3 ? Random().Range(4, 10) : id;
}

}  // namespace

void ItemBase::Describe(Fields& fields) {
  fields.Required("txtShowNumberPeople", txtShowNumberPeople);
  fields.Optional("totalPeople", totalPeople);
}

void ItemBase::AddPeopleTarget() {
  ++numberPeoplePush;
  ShowNumberPeople();
  if (numberPeoplePush == totalPeople) FullPeoplePush();
}

void ItemBase::RemovePeopleTarget() {
  if (isFull) return;
  --numberPeoplePush;
  ShowNumberPeople();
}

void ItemBase::ShowNumberPeople() {
  txtShowNumberPeople->SetText(fmt::format("{}/{}", numberPeoplePush, totalPeople));
}

void ItemBase::FullPeoplePush() {
  isFull = true;
  ContentMgr::Show("VFXBomb", node->Position(), kBlastSeconds);
  burst.Emit();
}

void ItemBed::Describe(Fields& fields) {
  ItemBase::Describe(fields);
  fields.Required("skeleton", skeleton);
  fields.Optional("objHide", objHide);
}

void ItemBed::OnStart() {
  DressAsBot(*skeleton, DrawSleeper());
  ItemBase::OnStart();
}

void ItemBed::FullPeoplePush() {
  // Hidden before the base emits burst, so its listeners find the bed already changed.
  for (const Ref<Node>& part : objHide) part->SetActive(false);
  ItemBase::FullPeoplePush();
}

}  // namespace nine
