#include "soldier/core/ContralBase.h"

void ContralBase::Reflect(engine::TypeInfo<ContralBase>& t) {
  t.Field("_stateContral", &ContralBase::_stateContral, "requested body state")
      .Field("CurrentState", &ContralBase::CurrentState, "state the body is in")
      .Field("_playerOrient", &ContralBase::_playerOrient, "move orientation")
      .Field("_fireOrient", &ContralBase::_fireOrient, "fire orientation");
}
